#!/usr/bin/env bash
# The manual pages render without a warning at 80 columns and have a whatis line mandb reads.
# screwjack-cli(1) keeps up with the program's --help: a subsection for every command, an item
# for every option and exit status, every field with its default text, every control name as
# the alias of its symbol.
# Usage: manual_pages.sh <screwjack-cli> <folder of the built pages>
set -euo pipefail
cli=$1
pages=$2

failures=0
problem() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for page in "$pages/screwjack.1" "$pages/screwjack-cli.1"; do
    [ -f "$page" ] || { problem "no page $page"; continue; }
    # Under the POSIX locale of a minimal system man writes ASCII: the Polish letters are troff
    # escapes with plain-letter fall-backs, so nothing is dropped and nothing is warned about.
    LC_ALL=C grep -qP '[^\x00-\x7F]' "$page" && problem "$page has bytes outside ASCII"
    # --warnings=w: every warning of groff (-ww).
    for locale in C.UTF-8 C; do
        warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null) || true
        [ -z "$warnings" ] || problem "$page renders under LC_ALL=$locale with warnings: $warnings"
    done
    # A Polish word as the ASCII page shows it: every letter there, the accents dropped.
    case $(basename "$page") in
    screwjack.1) word="Tabela gwintow" ;;
    *) word="srednica" ;;
    esac
    LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null | grep -qF "$word" ||
        problem "$page under LC_ALL=C does not show '$word'"
    lexgrog "$page" >/dev/null || problem "$page has no whatis line mandb can read"
done

page=$pages/screwjack-cli.1
help=$("$cli" --help)
# The tag lines of the page's items: the line after each .TP.
tags=$(sed -n '/^\.TP$/{n;p}' "$page")

commands=$(sed -nE 's/^  screwjack-cli ([a-z][a-z-]*) .*/\1/p' <<<"$help")
[ -n "$commands" ] || problem "--help lists no command"
for command in $commands; do
    grep -qx "\.SS $command" "$page" || problem "no subsection .SS $command"
done

options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$options" ] || problem "--help lists no option"
for option in $options; do
    grep -qF -- "${option//-/\\-}" <<<"$tags" || problem "no item for the option $option"
done

statuses=$(sed -nE 's/^ {1,3}([0-9]{1,3})  .*/\1/p' <<<"$help")
[ -n "$statuses" ] || problem "--help lists no exit status"
for status in $statuses; do
    grep -qx "\.B $status" <<<"$tags" || problem "no item for the exit status $status"
done
# One list of exit statuses: the page's items after EXIT STATUS and the README's table hold the
# same statuses as --help.
page_statuses=$(sed -n '/^\.SH EXIT STATUS$/,/^\.SH /{/^\.TP$/{n;s/^\.B \([0-9]*\)$/\1/p}}' "$page")
readme=$(dirname "$0")/../../README.md
readme_statuses=$(sed -nE 's/^\| ([0-9]{1,3}) \| .*/\1/p' "$readme")
for list in "page:$page_statuses" "README:$readme_statuses"; do
    [ "$(sort -n <<<"${list#*:}")" = "$(sort -n <<<"$statuses")" ] ||
        problem "the ${list%%:*} lists the exit statuses $(echo ${list#*:}), --help $(echo $statuses)"
done

field_pattern='^  ([^ ]+) +(Edit[0-9]+) +([^ ]+)$'
help_fields=$(sed -nE "s/$field_pattern/\1 \3/p" <<<"$help" | sort)
page_fields=$(sed -nE 's/^\.BR ([^ ]+) " \(default " ([^ ]+) \)$/\1 \2/p' "$page" | sort)
[ -n "$help_fields" ] || problem "--help lists no field"
[ "$help_fields" = "$page_fields" ] ||
    problem "fields and defaults differ (< --help, > page):
$(diff <(echo "$help_fields") <(echo "$page_fields") || true)"
while read -r symbol control; do
    grep -qF "$control ($symbol)" "$page" || problem "the alias $control ($symbol) is not named"
done < <(sed -nE "s/$field_pattern/\1 \2/p" <<<"$help")

[ "$failures" -eq 0 ] || exit 1
echo "PASS: 2 pages without warnings; $(wc -w <<<"$commands") commands, $(wc -w <<<"$options")" \
    "options, $(wc -w <<<"$statuses") exit statuses, $(wc -l <<<"$help_fields") fields as --help"
