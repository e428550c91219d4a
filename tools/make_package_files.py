#!/usr/bin/env python3
"""Makes the package's manual page from the brindle command's own help texts, so it says what the
command says, and compresses files as Debian packages keep them. (The bash completion asks the
command itself: packaging/brindle-completion.bash.)

    make_package_files.py man BRINDLE OUT.1.gz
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


def write_gzip(data, path):
    # No name and no time stamp in the header, so the file is the same at every build.
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as out:
        out.write(data)


def main():
    kind, source, target = sys.argv[1:]
    if kind == "man":
        write_gzip(manual(source).encode(), target)
    elif kind == "gzip":
        with open(source, "rb") as data:
            write_gzip(data.read(), target)
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
