#!/bin/sh
# tranche.sh PROGRAMME K N: runs the K-th of N slices of a Qt Test program. The program lists its
# functions and rows (-datatags); they are dealt out in turn, so that the rows of one function go to
# different slices, and one added later runs in a slice without a word here. The parents of the X
# cases (functions named ...SousX), which start an X server and a child and weigh the most, are dealt
# in a turn of their own, one to a slice at most: the entry's time limit covers the slowest failing
# path of one (tests/CMakeLists.txt). A listing that fails or says nothing fails the slice.
#
# Qt Test's limit (QTEST_FUNCTION_TIMEOUT) covers all the rows of a function run at once, and may
# carry one function's time into the next one's when they follow each other quickly. So a slice runs
# in several processes, one after the other: its X parent's row first, alone, then one process for
# each other function's rows. The slice fails if any of them fails, and says which.
programme=$1
k=$2
n=$3
# A whole number from 1 on, written plainly: no sign, no leading zero, nine digits at most.
entier() {
    case $1 in
    '' | 0* | *[!0-9]* | ??????????*) return 1 ;;
    esac
}
if [ $# -ne 3 ] || ! entier "$n" || ! entier "$k" || [ "$k" -gt "$n" ]; then
    echo "tranche.sh: no slice '$k' of '$n': give a program, a slice K and a number of slices N, with 1 <= K <= N (tranche.sh PROGRAMME K N)" >&2
    exit 2
fi
liste=$(timeout -s KILL 60 "$programme" -datatags) || { echo "tranche.sh: $programme -datatags failed" >&2; exit 1; }
[ -n "$liste" ] || { echo "tranche.sh: $programme -datatags listed nothing" >&2; exit 1; }
# The slice's share, one row to a line: "X nom" for an X parent's row, "fonction nom" for another.
part=
i=0
x=0
while IFS= read -r ligne; do
    # "Classe fonction" or "Classe fonction ligne de données"
    reste=${ligne#* }
    [ "$reste" = "$ligne" ] && continue
    fonction=${reste%% *}
    case $fonction in initTestCase | cleanupTestCase) continue ;; esac
    if [ "$fonction" = "$reste" ]; then nom=$fonction; else nom=$fonction:${reste#* }; fi
    case $fonction in
    *SousX)
        [ $((x % n)) -eq $((k - 1)) ] && part="$part
X $nom"
        x=$((x + 1))
        ;;
    *)
        [ $((i % n)) -eq $((k - 1)) ] && part="$part
$fonction $nom"
        i=$((i + 1))
        ;;
    esac
done <<FIN
$liste
FIN
[ $i -gt 0 ] || [ $x -gt 0 ] || { echo "tranche.sh: $programme -datatags listed no function" >&2; exit 1; }
if [ $x -gt "$n" ]; then
    echo "tranche.sh: $x X cases' parent rows in $n slices: give $programme at least $x slices (TRANCHES)" >&2
    exit 1
fi
if [ -z "$part" ]; then
    echo "tranche.sh: nothing in slice $k of $n"
    exit 0
fi

echecs=
# Runs the program on the rows given, in a process of its own, and keeps their names if it fails.
lance() {
    echo "tranche.sh: slice $k of $n runs: $*"
    "$programme" "$@" </dev/null
    statut=$?
    [ $statut -eq 0 ] || echecs="$echecs
  $* (status $statut)"
}
# The X parent's row first: the entry's time limit covers it whatever the rest does.
while IFS= read -r ligne; do
    case $ligne in "X "*) lance "${ligne#X }" ;; esac
done <<FIN
$part
FIN
# Then each other function, all its rows in this slice together.
set --
courante=
while IFS= read -r ligne; do
    case $ligne in "" | "X "*) continue ;; esac
    fonction=${ligne%% *}
    if [ "$fonction" != "$courante" ] && [ $# -gt 0 ]; then
        lance "$@"
        set --
    fi
    courante=$fonction
    set -- "$@" "${ligne#* }"
done <<FIN
$part
FIN
[ $# -eq 0 ] || lance "$@"
if [ -n "$echecs" ]; then
    echo "tranche.sh: slice $k of $n of $programme failed in:$echecs" >&2
    exit 1
fi
exit 0
