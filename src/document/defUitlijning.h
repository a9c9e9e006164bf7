// defUitlijning: what the two word aligners share: the most memory one alignment may take, with the
// check that refuses a turn whose matrix would not fit in it before anything is made, and the numbering
// of word forms that lets a matrix cell compare two integers.
// QtCore and the text helpers only.
#pragma once

#include "defTekst.h"

#include <QHash>

#include <cstddef>
#include <functional>
#include <vector>

// Bytes one alignment may take for its matrix of (n + 1) by (m + 1) cells, one byte per cell. With the
// document and the window besides, a run over any turns stays under 1 GB; a turn of 20,000 by 20,000
// words (about 400 MB) still fits.
inline constexpr std::size_t uitlijnGeheugen = std::size_t(512) << 20;

// Throws std::length_error, naming both sizes and the budget, when n by m words do not fit.
void eisUitlijnGeheugen(std::size_t n, std::size_t m);

// Each word as the number of its form in `vormen`; a new form gets the next number (the count so far).
std::vector<int> nummerVormen(const QStringList& woorden, QHash<QString, int>& vormen,
                              const std::function<QString(const QString&)>& vorm);
