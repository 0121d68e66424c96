# bash completion for tagclean-cli: its options, and files and folders for
# its paths. Stands alone: it needs nothing of the bash-completion package.

_tagclean_cli() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD - 1]}
    local options="--tag1 --tag2 --remove -r --recursive --include -j --jobs
                   -n --dry-run --diff --fail-on-clash --clash-report --help --version"
    COMPREPLY=()
    case $previous in
        --tag1 | --tag2 | --include | -j | --jobs)
            # A tag, a pattern or a number: nothing to offer.
            return 0
            ;;
        --clash-report)
            # A report is never named like a page: the tool refuses it.
            local name
            while IFS= read -r name; do
                [[ -d $name || ! ${name,,} =~ \.html?$ ]] && COMPREPLY+=("$name")
            done < <(compgen -f -- "$current")
            return 0
            ;;
    esac
    # After "--" every word is a path, even one that begins with a dash.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        [ "${COMP_WORDS[i]}" = "--" ] && break
    done
    if [ $i -eq $COMP_CWORD ] && [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$current")
        return 0
    fi
    # Files and folders, one per line so that names with blanks stay whole;
    # -o filenames (below) quotes them and puts a slash after folders.
    mapfile -t COMPREPLY < <(compgen -f -- "$current")
}
complete -o filenames -F _tagclean_cli tagclean-cli
