#!/usr/bin/env bash
# --help, the manual page and the bash, zsh and fish completions name the
# same switches, options and preset keys: every name that one of them lists
# is in all the others, and a shell that is installed reads its script.
#   test_interfaces_agree.sh MORVANE_BINARY MAN_PAGE BASH ZSH FISH
set -uo pipefail
binary=$1 page=$2 bash_script=$3 zsh_script=$4 fish_script=$5
failed=0

help=$("$binary" --help)
# "  /name", "  /name=VALUE" and "  --key=VALUE" at the start of a help line.
help_names=$(grep -oE '^  (/|--)[A-Za-z?-]+=?' <<<"$help" | sed -E 's/^  (\/|--)//; s/=$//' | sort -u)
man_text=$(groff -man -Tascii -P-c -P-b -P-u "$page" 2>/dev/null)

# The names a completion offers: after "/" or "--" in its word lists.
offered() {
  grep -v "^ *#" "$1" | grep -oE "(^|[ (=])(/|--)[A-Za-z][A-Za-z-]*=?" | sed -E 's/^[ (=]?(\/|--)//; s/=$//' | sort -u
}
words_of_lists() { # zsh keeps bare words in switches=(...) options=(...) keys=(...)
  grep -E '^(switches|options|keys)=\(' "$1" | sed -E 's/^[a-z]+=\(//; s/\)$//' | tr ' ' '\n' | sort -u
}

check_has() { # WHAT NAMES TEXT
  local what=$1 name
  while read -r name; do
    [ -z "$name" ] && continue
    grep -qiE -- "(/|--)${name//\?/\\?}([^A-Za-z-]|$)" <<<"$3" || { echo "$what lacks $name"; failed=1; }
  done <<<"$2"
}

[ "$(wc -l <<<"$help_names")" -gt 30 ] || { echo "too few names in --help: $help_names"; failed=1; }
check_has "the manual page" "$help_names" "$man_text"
for script in "$bash_script" "$fish_script"; do
  names=$(grep -v '^?$' <<<"$help_names")
  check_has "$(basename "$script")" "$names" "$(cat "$script")"
  extra=$(comm -13 <(tr 'A-Z' 'a-z' <<<"$help_names" | sort -u) <(offered "$script" | tr 'A-Z' 'a-z' | sort -u))
  [ -z "$extra" ] || { echo "$(basename "$script") offers what --help does not list: $extra"; failed=1; }
done
zsh_names=$(words_of_lists "$zsh_script")
diff <(grep -v '^?$' <<<"$help_names" | sort -u) <(sort -u <<<"$zsh_names") >/dev/null \
  || { echo "_morvane and --help differ:"; diff <(grep -v '^?$' <<<"$help_names" | sort -u) <(sort -u <<<"$zsh_names"); failed=1; }

if command -v zsh >/dev/null; then zsh -n "$zsh_script" || { echo "zsh cannot read $zsh_script"; failed=1; }; fi
if command -v fish >/dev/null; then fish -n "$fish_script" || { echo "fish cannot read $fish_script"; failed=1; }; fi
bash -n "$bash_script" || { echo "bash cannot read $bash_script"; failed=1; }
exit "$failed"
