# bash completion for korvellin-names                     -*- shell-script -*-

_korvellin_names()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'text names tsv csv json jsonl rtf' -- "$cur"))
            return
            ;;
        --gender)
            COMPREPLY=($(compgen -W 'male female any' -- "$cur"))
            return
            ;;
        --learn)
            _filedir
            return
            ;;
        --set)
            _filedir toml
            return
            ;;
        -n | --count | --first | --seed)
            # A number of the user's own.
            return
            ;;
        -h | --help | --version)
            return
            ;;
    esac
    $split && return

    # After "--" nothing more is taken.
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && return
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-n --count --first --gender --female --secret --dethek
            --unique --clean --set --seed --show-seed -q --quiet --format --learn -h --help
            --version' -- "$cur"))
    fi
} &&
    complete -F _korvellin_names korvellin-names

# ex: filetype=sh
