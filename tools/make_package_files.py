#!/usr/bin/env python3
"""Makes the package's manual page and bash completion from the brindle command's own help texts,
so both say what the command says, and compresses files as Debian packages keep them.

    make_package_files.py man BRINDLE OUT.1.gz
    make_package_files.py completion BRINDLE OUT
    make_package_files.py gzip IN OUT.gz

BRINDLE is the built command; its help needs no module, display or document.
"""
import gzip
import re
import subprocess
import sys

OPTION = re.compile(r"^  (--[a-z-]+)(?: (\S+))?\s+(.*)$")


def help_text(brindle, *words):
    return subprocess.run([brindle, *words, "--help"], check=True, capture_output=True, text=True).stdout


def block(text, heading):
    """The lines after the line `heading` up to the next empty line."""
    lines = text.split("\n")
    start = lines.index(heading) + 1
    end = lines.index("", start)
    return lines[start:end]


class Command:
    def __init__(self, brindle, name, summary, global_names):
        self.name = name
        self.summary = summary
        text = help_text(brindle, name)
        usage, rest = text.split("\n\n", 1)
        self.usage = usage.removeprefix("Usage: ")
        self.description, rest = rest.split("\n\nOptions:\n", 1)
        self.options = [OPTION.match(line).groups() for line in rest.split("\n\n")[0].strip("\n").split("\n")]
        self.options = [option for option in self.options if option[0] not in global_names]
        self.settings = []
        self.settings_notes = []
        if "\nSettings (" in text:
            heading = next(line for line in text.split("\n") if line.startswith("Settings ("))
            self.settings = [line.split(None, 1) for line in block(text, heading)]
            self.settings_notes = text.split("\n\n")[-1].strip("\n").split("\n")


def read_commands(brindle):
    overview = help_text(brindle)
    global_options = [OPTION.match(line).groups() for line in block(overview, "Options for every command:")]
    global_names = {option[0] for option in global_options}
    commands = [Command(brindle, *line.split(None, 1), global_names) for line in block(overview, "Commands:")]
    about = overview.split("\n\n")[1].replace("\n", " ")
    return about, global_options, commands


def roff(text):
    """Text for a roff line: backslashes kept, dashes of options as minus signs, no control line."""
    text = text.replace("\\", "\\e")
    text = re.sub(r"(?<![\w])-", r"\\-", text)
    return "\\&" + text if text.startswith((".", "'")) else text


def paragraphs(text):
    """Lines of a help text as roff: runs of plain lines filled as paragraphs, indented lines kept."""
    out = [".PP"]
    indented = False
    for line in text.split("\n"):
        if line.startswith("  ") != indented:
            indented = not indented
            out += [".nf", ".RS"] if indented else [".RE", ".fi"]
        out.append(roff(line.strip() if indented else line))
    if indented:
        out += [".RE", ".fi"]
    return out


def option_items(options):
    out = []
    for name, value, text in options:
        out += [".TP", "\\fB" + roff(name) + "\\fR" + (" \\fI" + roff(value) + "\\fR" if value else ""), roff(text)]
    return out


# The README's walk-through in short: each a comment and the lines to run, from a folder holding
# files/ with a few files in it (the package's tests run them in that order).
EXAMPLES = [
    ("A page document whose page is published into site/, with one listing of site/files/:",
     ["mkdir -p site/files && cp ~/Documents/*.pdf site/files/",
      "brindle new page.brindle --id files --site site"]),
    ("Settings by name, a smaller font at the page's breakpoint 1, and a place on the page:",
     ["brindle set page.brindle folder=./files/ file-types=pdf,txt overflow=auto folder-color=navy",
      "brindle set page.brindle --breakpoint 1 font-size=8 icon-size=16",
      "brindle place page.brindle --listing files --at 20,20 --size 400x300"]),
    ("What the page holds, and the settings of its listing:",
     ["brindle list page.brindle",
      "brindle show page.brindle --listing files"]),
    ("Publish the page as site/index.php, and serve it on 127.0.0.1 until Ctrl+C:",
     ["brindle publish page.brindle",
      "brindle serve page.brindle"]),
    ("Edit the page in a window, or one listing in its property sheet (both need a display):",
     ["brindle studio page.brindle",
      "brindle properties page.brindle --listing files"]),
    ("The icon fonts, and the icons of one:",
     ["brindle fonts",
      'brindle icons "Material Icons"']),
]

# The files the command uses, as the package installs them (cmake --install puts them under its
# prefix instead of /usr).
FILES = [
    ("/usr/bin/brindle", "the command"),
    ("/usr/lib/brindle/Brindle.tqx64", "the module the command loads (--module gives another)"),
    ("/usr/lib/brindle/fontlibrary/", "the font library: a folder per icon font (--font-library)"),
    ("/usr/lib/brindle/fontawesome/", "the Font Awesome font (--fontawesome)"),
    ("/usr/lib/brindle/*.so", "the libraries for drawing and windows, private to the command"),
    ("/usr/share/brindle/Brindle.pdf", "the help document the property sheet's Help opens"),
    ("DOC.brindle", "a page document: its listings, their places, breakpoints, site folder and language"),
    ("SITE/index.php", "the published page, in the document's site folder"),
]


def manual(brindle):
    about, global_options, commands = read_commands(brindle)
    version = subprocess.run([brindle, "--version"], check=True, capture_output=True, text=True).stdout.split()[1]
    settings = next(command for command in commands if command.settings)
    out = [
        '.TH BRINDLE 1 "" "brindle %s" "User Commands"' % version,
        ".SH NAME",
        "brindle \\- keep a page of Brindle folder listings and publish it",
        ".SH SYNOPSIS",
        ".B brindle",
        ".I COMMAND",
        "[\\fIOPTIONS\\fR]",
        ".SH DESCRIPTION",
        roff(about),
        ".SH COMMANDS",
    ]
    for command in commands:
        out += [".SS " + roff(command.usage)]
        out += paragraphs(command.description)
        out += option_items(command.options)
    out += [".SH OPTIONS", "Every command takes these options:"]
    out += option_items(global_options)
    out += [".SH SETTINGS", "The settings that \\fBbrindle set\\fR takes and \\fBbrindle show\\fR prints:"]
    for name, text in settings.settings:
        out += [".TP", "\\fB" + roff(name) + "\\fR", roff(text)]
    out += paragraphs("\n".join(settings.settings_notes))
    out += [".SH EXAMPLES"]
    for comment, lines in EXAMPLES:
        out += [".PP", roff(comment), ".PP", ".nf", ".RS"] + [roff(line) for line in lines] + [".RE", ".fi"]
    out += [".SH FILES"]
    for path, text in FILES:
        out += [".TP", "\\fI" + roff(path) + "\\fR", roff(text)]
    out += [".SH SEE ALSO", "\\fBphp\\fR(1)"]
    return "\n".join(out) + "\n"


def completion(brindle):
    _, global_options, commands = read_commands(brindle)

    def kinds(options):
        """The options that take a folder, a file, and any other value."""
        return (
            " ".join(name for name, value, _ in options if value == "DIR"),
            " ".join(name for name, value, _ in options if value in ("PATH", "FILE.png")),
            " ".join(name for name, value, _ in options if value and value not in ("DIR", "PATH", "FILE.png")),
        )

    valued = sorted({name for command in commands for name, value, _ in global_options + command.options if value})
    settings = next(command for command in commands if command.settings).settings
    cases = "\n".join(
        "        %s) options='%s' folders='%s' files='%s' values='%s' ;;"
        % (command.name, " ".join(option[0] for option in command.options), *kinds(command.options))
        for command in commands
    )
    global_folders, global_files, global_values = kinds(global_options)
    return f"""# bash completion for brindle: commands, options, and setting names after 'set DOC'.
# Made from the command's own help by tools/make_package_files.py; do not edit.
_brindle()
{{
    local cur=${{COMP_WORDS[COMP_CWORD]}} prev=${{COMP_WORDS[COMP_CWORD - 1]}}
    local command= operands=0 i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${{COMP_WORDS[i]}} in
            {"|".join(valued)}) ((i++)) ;;
            -*) ;;
            *) if [[ -z $command ]]; then command=${{COMP_WORDS[i]}}; else ((operands++)); fi ;;
        esac
    done
    local options= folders= files= values=
    case $command in
{cases}
    esac
    folders+=" {global_folders}" files+=" {global_files}" values+=" {global_values}"
    COMPREPLY=()
    if [[ " $folders " == *" $prev "* ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
    elif [[ " $files " == *" $prev "* ]]; then
        COMPREPLY=($(compgen -f -- "$cur"))
    elif [[ " $values " == *" $prev "* ]]; then
        return
    elif [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options {" ".join(option[0] for option in global_options)}" -- "$cur"))
    elif [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "{" ".join(command.name for command in commands)}" -- "$cur"))
    elif [[ $command == set && $operands -ge 1 ]]; then
        compopt -o nospace 2>/dev/null
        COMPREPLY=($(compgen -W "{" ".join(name + "=" for name, _ in settings)}" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}}
complete -F _brindle brindle
"""


def write_gzip(data, path):
    # No name and no time stamp in the header, so the file is the same at every build.
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as out:
        out.write(data)


def main():
    kind, source, target = sys.argv[1:]
    if kind == "man":
        write_gzip(manual(source).encode(), target)
    elif kind == "completion":
        with open(target, "w") as out:
            out.write(completion(source))
    elif kind == "gzip":
        with open(source, "rb") as data:
            write_gzip(data.read(), target)
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
