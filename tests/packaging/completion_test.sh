#!/usr/bin/env bash
# Completes command lines with the installed bash completion of filesplit-cli, as bash does on
# <Tab>, and checks what it offers.
#   completion_test.sh ROOT
set -uo pipefail
root=$1
source /usr/share/bash-completion/bash_completion
source "$root/usr/share/bash-completion/completions/filesplit-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
touch "$work/file.bin"
cd "$work"

failures=0
# expect LINE WANTED: completes LINE (the last word the one being typed) and wants exactly WANTED.
expect() {
  local line=$1 wanted=$2
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _filesplit_cli filesplit-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: '$line' completes to '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}

expect 'filesplit-cli ' '--help --version join split'
expect 'filesplit-cli sp' 'split'
expect 'filesplit-cli split --' '--checksum --help --into --pieces'
expect 'filesplit-cli join --' '--help --output'
expect 'filesplit-cli split --into ' 'folder'
expect 'filesplit-cli split ' 'file.bin folder'
expect 'filesplit-cli split file.bin 10 ' 'Bytes GB KB MB'
expect 'filesplit-cli split file.bin 10 m' 'MB'
expect 'filesplit-cli split --pieces 4 file.bin ' ''
# A SIZE that carries its unit takes no UNIT after it; hexadecimal digits run on into a "B".
expect 'filesplit-cli split file.bin 25M ' ''
expect 'filesplit-cli split file.bin 1.5GiB ' ''
expect 'filesplit-cli split --into folder file.bin 700k ' ''
expect 'filesplit-cli split file.bin &H10M ' ''
expect 'filesplit-cli split file.bin &H1B ' 'Bytes GB KB MB'
expect 'filesplit-cli split file.bin 2e3 ' 'Bytes GB KB MB'
expect 'filesplit-cli split file.bin 1.5 ' 'Bytes GB KB MB'
expect 'filesplit-cli join ' 'folder'
[ "$failures" -eq 0 ] && echo "bash completion: ok"
exit "$failures"
