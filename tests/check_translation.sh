#!/usr/bin/env bash
# Every English literal that the code passes straight to the translation
# lookup has an entry in the Chinese translation file; so has every name of
# an undo step, which the design screen shows translated.
set -u
src=${1:?usage: check_translation.sh SRC_DIR TRANSLATION_FILE}
file=${2:?usage: check_translation.sh SRC_DIR TRANSLATION_FILE}
status=0
while IFS= read -r key; do
  if ! grep -qF -- "$key=" "$file"; then
    echo "no translation for \"$key\""
    status=1
  fi
done < <(grep -rohE '(Translate|Tr|Ask|Report|Format|Changed|Commit)\("[^"]+"' "$src" |
           sed -E 's/^[A-Za-z]+\("//; s/"$//' | sort -u)
# Keys must be unique: the first entry wins, so a second one is a mistake.
dupes=$(cut -d= -f1 "$file" | sort | uniq -d)
if [ -n "$dupes" ]; then
  echo "keys listed twice: $dupes"
  status=1
fi
# A Chinese text ends in the ellipsis "…", never in three dots.
dots=$(cut -d= -f2- "$file" | grep -F -- '...')
if [ -n "$dots" ]; then
  echo "three dots instead of \"…\": $dots"
  status=1
fi
exit $status
