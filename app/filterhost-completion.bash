# bash completion for filterhost. Everything offered comes from the program itself: the
# subcommands and options from its --help, the names of presets, fields, buttons, pages and
# warp styles from `filterhost list KIND FILTER --names`.

# Words of the help of "$@" (a subcommand path): its options, or its subcommands.
_filterhost_options() {
  "${program[@]}" "$@" --help 2>/dev/null |
    sed -n 's/^ \{1,\}\(-[a-z],\)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p'
}
_filterhost_subcommands() {
  "${program[@]}" "$@" --help 2>/dev/null |
    sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

# The names of a list of the filter being run: presets, fields, buttons or pages.
_filterhost_names() {
  [[ -n $filter ]] && "${program[@]}" list "$1" "$filter" --names 2>/dev/null
}

# Offers the lines of its standard input that start with the word being completed (ignoring case
# and the shell's quoting, as the program matches names), each quoted for the shell.
_filterhost_offer() {
  local typed=${cur//\\/} line
  typed=${typed#[\"\']}
  COMPREPLY=()
  while IFS= read -r line; do
    [[ ${line,,} == "${typed,,}"* ]] && COMPREPLY+=("$(printf '%q' "$line")")
  done
}

_filterhost() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local -a program=("${COMP_WORDS[0]}")  # with the --plugin-dir given, if any
  local -a path=()       # the subcommands given so far: contoura; sheet morfle; list; ...
  local -a operands=()   # the other words that are not options
  local filter="" i word
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --plugin-dir) program+=(--plugin-dir "${COMP_WORDS[i+1]}"); ((i++)); continue ;;
      -*) continue ;;
    esac
    if _filterhost_subcommands "${path[@]}" | grep -qx -- "$word"; then
      path+=("$word")
      [[ $word == contoura || $word == morfle ]] && filter=$word
    else
      operands+=("$word")
    fi
  done
  local command=${path[0]:-}

  case $prev in
    --plugin-dir|--web-dir)
      mapfile -t COMPREPLY < <(compgen -d -- "$cur"); return ;;
    -o|--output|--record|--swatches)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur"); return ;;
    --preset) _filterhost_offer < <(_filterhost_names presets); return ;;
    --press) _filterhost_offer < <(_filterhost_names buttons); return ;;
    --page) _filterhost_offer < <(_filterhost_names pages); return ;;
    --set)
      _filterhost_offer < <(_filterhost_names fields | sed 's/$/=/')
      compopt -o nospace 2>/dev/null
      return ;;
    --preview) mapfile -t COMPREPLY < <(compgen -W "on off" -- "$cur"); return ;;
    --format) mapfile -t COMPREPLY < <(compgen -W "svg json" -- "$cur"); return ;;
    --seed|--seeds|--select|--item|--track|--port|--page-size) return ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_filterhost_options "${path[@]}")" -- "$cur")
    return
  fi
  local subcommands
  subcommands=$(_filterhost_subcommands "${path[@]}")
  if [[ -z $command || ( $command == sheet && ${#path[@]} -eq 1 ) ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$subcommands" -- "$cur")
    return
  fi
  case $command in
    list)
      # The first word: the kinds of list, from the help's {presets,fields,...}; then a filter.
      if ((${#operands[@]} == 0)); then
        mapfile -t COMPREPLY < <(compgen -W "$("${program[@]}" list --help 2>/dev/null |
          sed -n 's/^ *what [A-Z]*:{\([a-z,]*\)}.*/\1/p' | tr , ' ')" -- "$cur")
      else
        mapfile -t COMPREPLY < <(compgen -W "contoura morfle" -- "$cur")
      fi ;;
    about) mapfile -t COMPREPLY < <(compgen -W "contoura morfle" -- "$cur") ;;
    *) mapfile -t COMPREPLY < <(compgen -f -X '!*.[sS][vV][gG]' -- "$cur"; compgen -d -- "$cur") ;;
  esac
}
complete -F _filterhost filterhost
