#pragma once
// What every fuzz target shares: libFuzzer's entry points, and a check that stops the run with
// a message when an input breaks a property the readers promise (a crash for the fuzzer).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille);

inline QByteArray octetsDe(const uint8_t *donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille));
}

#define FUZZ_VERIFIE(condition)                                                                   \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: propriété violée : %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)
