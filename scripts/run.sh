#!/usr/bin/env bash
# Installs what is missing, builds the program alone, installs it into its own folder and starts it there.
# The folder is ~/Quabrelis, or the one named by QUABRELIS_DOSSIER; the classes ("Mes classes ...")
# and the address book ("Mes correspondants") are kept in it, beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."
dossier=${QUABRELIS_DOSSIER:-$HOME/Quabrelis}
./scripts/install-deps.sh
./scripts/build.sh quabrelis
cmake --install build --prefix "$dossier" >/dev/null

# Classes and books that earlier versions kept beside build/quabrelis move to the folder, and none
# stays in build/, which "rm -rf build" would take with it. Where the folder already has one of the
# same name, the files it lacks join it and those it holds with the same bytes are dropped; what is
# left (a file of the same name with other contents) goes, with its folder, to
# "<name> (repris de build)" beside it. No file is ever overwritten.
shopt -s nullglob dotglob
libre() { # "$1 (repris de build)", or with 2, 3... when that name is taken
  local nom="$1 (repris de build)" n=2
  while [ -e "$nom" ] || [ -L "$nom" ]; do
    nom="$1 (repris de build $n)"
    n=$((n + 1))
  done
  printf '%s' "$nom"
}
for ancien in build/"Mes classes "* build/"Mes correspondants"; do
  [ -d "$ancien" ] && [ ! -L "$ancien" ] || continue
  nom=$(basename "$ancien")
  cible="$dossier/$nom"
  if [ ! -e "$cible" ] && [ ! -L "$cible" ]; then
    mv -- "$ancien" "$cible"
    echo "« $nom » a été déplacé de build/ vers $dossier."
    continue
  fi
  if [ -d "$cible" ]; then
    for f in "$ancien"/*; do
      n=$(basename "$f")
      if [ ! -e "$cible/$n" ] && [ ! -L "$cible/$n" ]; then
        mv -n -- "$f" "$cible/$n" || true
      elif [ -f "$f" ] && [ ! -L "$f" ] && [ -f "$cible/$n" ] && cmp -s -- "$f" "$cible/$n"; then
        rm -- "$f"
      fi
    done
  fi
  if rmdir -- "$ancien" 2>/dev/null; then
    echo "« $nom » de build/ a rejoint « $cible »."
    continue
  fi
  reste=$(libre "$cible")
  mv -- "$ancien" "$reste"
  if [ -d "$cible" ]; then
    echo "« $nom » de build/ a rejoint « $cible », sauf ce qu'il avait déjà sous le même nom :"
    echo "  ces fichiers sont dans « $reste ». Choisissez à la main les versions à garder."
  else
    echo "« $cible » n'est pas un dossier : « $nom » de build/ a été déplacé dans « $reste »."
  fi
done

cd "$dossier"
exec ./quabrelis
