# bash completion for brindle. The command itself says what fits the word being completed
# (brindle __complete WORD...): commands, options, setting names and their named values, listing
# identifiers, breakpoints, output kinds and icon fonts; file and folder names come from bash.
_brindle()
{
    # bash splits NAME=VALUE at "=" (it is in COMP_WORDBREAKS); the command gets the words
    # joined again, as the shell would pass them.
    local words=() i word
    for ((i = 1; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((${#words[@]})) && [[ $word == = || ${COMP_WORDS[i - 1]} == = ]]; then
            words[-1]+=$word
        else
            words+=("$word")
        fi
    done
    ((${#words[@]})) || words=("")

    local reply
    reply=$("${COMP_WORDS[0]}" __complete "${words[@]}" 2>/dev/null) || return
    local offer=${reply%%$'\n'*} current=${words[-1]}
    # Readline replaces only what follows the last "=" of the word when bash split it there.
    local part=$current
    [[ $COMP_WORDBREAKS == *=* ]] && part=${current##*=}
    local prefix=${current%"$part"}

    COMPREPLY=()
    case $offer in
        files | folders)
            compopt -o filenames 2>/dev/null
            local kind=-f
            [[ $offer == folders ]] && kind=-d
            mapfile -t COMPREPLY < <(compgen "$kind" -- "$part")
            ;;
        words)
            [[ $reply == *$'\n'* ]] || return
            local candidate quoted
            while IFS= read -r candidate; do
                printf -v quoted %q "${candidate#"$prefix"}"
                COMPREPLY+=("$quoted")
            done <<<"${reply#*$'\n'}"
            # A setting's name waits for its value.
            if ((${#COMPREPLY[@]} == 1)) && [[ ${COMPREPLY[0]} == *= ]]; then
                compopt -o nospace 2>/dev/null
            fi
            ;;
    esac
}
complete -F _brindle brindle
