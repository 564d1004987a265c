# bash completion for filterhost
