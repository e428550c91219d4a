#!/bin/sh
# Fails when one of the files given loads GTK (or GDK, gtkmm, ATK) when it starts: the command, the
# module and the libraries and tests of the folders that must work without the window toolkit.
status=0
for file in "$@"; do
    if ! libraries=$(ldd "$file"); then
        echo "cannot list the libraries of $file" >&2
        status=1
    elif toolkit=$(printf '%s\n' "$libraries" | grep -E 'lib(gtk|gdk|gtkmm|gdkmm|atk)[-_.]'); then
        echo "$file loads the window toolkit:" >&2
        printf '%s\n' "$toolkit" >&2
        status=1
    fi
done
exit $status
