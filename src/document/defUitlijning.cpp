#include "defUitlijning.h"

#include <stdexcept>
#include <string>

void eisUitlijnGeheugen(std::size_t n, std::size_t m) {
    // Divided rather than multiplied, so that no size can overflow the check itself.
    if (n + 1 <= uitlijnGeheugen / (m + 1)) return;
    throw std::length_error(std::to_string(n) + " by " + std::to_string(m) +
                            " words are too many to align within the " +
                            std::to_string(uitlijnGeheugen >> 20) + " MiB set aside for one alignment");
}

std::vector<int> nummerVormen(const QStringList& woorden, QHash<QString, int>& vormen,
                              const std::function<QString(const QString&)>& vorm) {
    std::vector<int> nummers;
    nummers.reserve(size_t(woorden.size()));
    QHash<QString, int> gezien; // a word met before needs no form made: most words of a turn recur
    for (const QString& w : woorden) {
        auto nr = gezien.constFind(w);
        if (nr == gezien.cend()) {
            const QString v = vorm(w);
            auto it = vormen.constFind(v);
            if (it == vormen.cend()) it = vormen.insert(v, int(vormen.size()));
            nr = gezien.insert(w, it.value());
        }
        nummers.push_back(nr.value());
    }
    return nummers;
}
