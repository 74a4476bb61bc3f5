#!/bin/sh
# tranche.sh PROGRAMME K N: runs the K-th of N slices of a Qt Test program. The program lists its
# functions and rows (-datatags); they are dealt out in turn, so that the rows of one function go to
# different slices, and one added later runs in a slice without a word here. The parents of the X
# cases (functions named ...SousX), which start an X server and a child and weigh the most, are dealt
# in a turn of their own, one to a slice at most: the entry's time limit covers the slowest failing
# path of one (tests/CMakeLists.txt). A listing that fails or says nothing fails the slice.
programme=$1
k=$2
n=$3
liste=$(timeout -s KILL 300 "$programme" -datatags) || { echo "tranche.sh: $programme -datatags failed" >&2; exit 1; }
[ -n "$liste" ] || { echo "tranche.sh: $programme -datatags listed nothing" >&2; exit 1; }
set --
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
        [ $((x % n)) -eq $((k - 1)) ] && set -- "$@" "$nom"
        x=$((x + 1))
        ;;
    *)
        [ $((i % n)) -eq $((k - 1)) ] && set -- "$@" "$nom"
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
if [ $# -eq 0 ]; then
    echo "tranche.sh: nothing in slice $k of $n"
    exit 0
fi
exec "$programme" "$@"
