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

# Classes and books that earlier versions kept beside build/quabrelis move to the folder once.
shopt -s nullglob
for ancien in build/"Mes classes "* build/"Mes correspondants"; do
  [ -d "$ancien" ] || continue
  nom=$(basename "$ancien")
  if [ -e "$dossier/$nom" ]; then
    echo "« $ancien » est resté en place : « $dossier/$nom » existe déjà. Copiez à la main ce qui doit l'être."
  else
    mv "$ancien" "$dossier/$nom"
    echo "« $nom » a été déplacé de build/ vers $dossier."
  fi
done

cd "$dossier"
exec ./quabrelis
