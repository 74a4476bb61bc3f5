#!/usr/bin/env python3
"""Builds the postcode directory src/addressbook/villes.dat.

Source: codes-postaux.json of the npm package codes-postaux (MIT licence,
Base Adresse Nationale), then the rows of villes-corrections.txt, which win.

    npm pack codes-postaux && tar xzf codes-postaux-*.tgz
    python3 tools/genere_villes.py package/codes-postaux.json

Without the source at hand, --reprendre reads the committed villes.dat back
and applies villes-corrections.txt to it again:

    python3 tools/genere_villes.py --reprendre

Neither the build nor the program runs this: the output is committed.

Output, little-endian:
    "QVIL", u32 number of rows, u32 number of towns
    per row, by rising postcode: u32 postcode, u8 number of towns (1 to 26)
    per town, row after row: u8 length, the name in Windows-1252
"""
import argparse
import collections
import json
import pathlib
import struct
import sys
import unicodedata

ICI = pathlib.Path(__file__).resolve().parent
CORRECTIONS = ICI / "villes-corrections.txt"
SORTIE = ICI.parent / "src" / "addressbook" / "villes.dat"

VILLES_PAR_CODE = 26
CODE_MAXI = 102000

# Arrondissements are filed under the city's name alone.
ARRONDISSEMENTS = {"751": "Paris", "132": "Marseille", "693": "Lyon"}


def cle_de_tri(nom):
    """Alphabetical order of the name without its leading article, accents and case aside."""
    for article in ("La ", "Le ", "Les ", "L'"):
        if nom.startswith(article):
            nom = nom[len(article):]
            break
    plat = unicodedata.normalize("NFKD", nom.replace("œ", "oe").replace("Œ", "Oe"))
    plat = "".join(c for c in plat if not unicodedata.combining(c))
    return plat.replace("-", " ").lower()


def nom_de_commune(entree):
    return ARRONDISSEMENTS.get(entree["codeCommune"][:3], entree["nomCommune"])


def lit_source(chemin):
    lignes = collections.defaultdict(list)
    for entree in json.loads(pathlib.Path(chemin).read_text(encoding="utf-8")):
        code = int(entree["codePostal"])
        nom = nom_de_commune(entree)
        if nom not in lignes[code]:
            lignes[code].append(nom)
    return {code: sorted(noms, key=cle_de_tri)[:VILLES_PAR_CODE] for code, noms in lignes.items()}


def lit_corrections(chemin):
    """Lines "code towns" or "first-last towns", towns split by "|"; no town empties the row."""
    corrections = {}
    for numero, ligne in enumerate(chemin.read_text(encoding="utf-8").splitlines(), 1):
        ligne = ligne.strip()
        if not ligne or ligne.startswith("#"):
            continue
        codes, _, villes = ligne.partition(" ")
        premier, _, dernier = codes.partition("-")
        noms = [v.strip() for v in villes.split("|")] if villes.strip() else []
        if len(noms) > VILLES_PAR_CODE or any(not n for n in noms):
            sys.exit(f"{chemin.name}:{numero}: liste de villes invalide")
        for code in range(int(premier), int(dernier or premier) + 1):
            corrections[code] = noms
    return corrections


def lit_dat(chemin):
    """The rows of a villes.dat, as encode() wrote them."""
    octets = pathlib.Path(chemin).read_bytes()
    if octets[:4] != b"QVIL":
        sys.exit(f"{chemin} : ce n'est pas un répertoire de villes")
    nb_lignes, nb_villes = struct.unpack_from("<II", octets, 4)
    pos, codes = 12, []
    for _ in range(nb_lignes):
        codes.append(struct.unpack_from("<IB", octets, pos))
        pos += 5
    noms = []
    for _ in range(nb_villes):
        n = octets[pos]
        noms.append(octets[pos + 1:pos + 1 + n].decode("cp1252"))
        pos += 1 + n
    lignes, v = {}, 0
    for code, nombre in codes:
        lignes[code] = noms[v:v + nombre]
        v += nombre
    return lignes


def encode(lignes):
    lignes = {code: noms for code, noms in sorted(lignes.items()) if noms}
    villes = [nom for noms in lignes.values() for nom in noms]
    sortie = bytearray(b"QVIL" + struct.pack("<II", len(lignes), len(villes)))
    for code, noms in lignes.items():
        if not 1000 <= code <= CODE_MAXI:
            sys.exit(f"code postal hors du répertoire : {code}")
        sortie += struct.pack("<IB", code, len(noms))
    for nom in villes:
        octets = nom.encode("cp1252")
        sortie += struct.pack("<B", len(octets)) + octets
    return bytes(sortie), len(lignes), len(villes)


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("source", nargs="?", help="codes-postaux.json")
    parametres.add_argument("--reprendre", action="store_true",
                            help="partir du villes.dat existant au lieu de la source")
    parametres.add_argument("--sortie", default=str(SORTIE))
    args = parametres.parse_args()
    if args.reprendre == bool(args.source):
        parametres.error("donner codes-postaux.json, ou --reprendre")
    lignes = lit_dat(SORTIE) if args.reprendre else lit_source(args.source)
    lignes.update(lit_corrections(CORRECTIONS))
    octets, nb_lignes, nb_villes = encode(lignes)
    pathlib.Path(args.sortie).write_bytes(octets)
    print(f"{args.sortie}: {nb_lignes} codes postaux, {nb_villes} villes, {len(octets)} octets")


if __name__ == "__main__":
    main()
