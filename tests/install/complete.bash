# Runs the bash completion of filterhost as bash does at a Tab press, without a terminal.
#   bash complete.bash COMPLETION_FILE WORD... CURRENT
# (each word one argument, as the shell splits the line) prints the candidates, one a line.
source "$1"
shift
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
_filterhost
printf '%s\n' "${COMPREPLY[@]}"
