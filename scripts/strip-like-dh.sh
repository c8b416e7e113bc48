#!/bin/sh
# strip as dh_strip strips a program: its symbols and the compiler's identification (.comment)
# and .note sections, which a package does not need. CPack calls it for scripts/package.sh.
exec strip --remove-section=.comment --remove-section=.note "$@"
