#pragma once

#include "common/modSkerrow.h"

namespace skerrow::faults {

// Two complete high-score tables that differ in every row, name and score alike, so that
// any mix of the two read back from a file is told apart from either. The second has an
// empty name, which the save turns into a deleted key.
struct Table {
    QString names[5];
    qint32 scores[5];
};

inline const Table kTables[2] = {
    {{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di"),
      QStringLiteral("Ed")},
     {5000, 4000, 3000, 2000, 1000}},
    {{QStringLiteral("Zoe <b>&amp;</b>"), QStringLiteral("Yann, the \"quick\""), QString(),
      QStringLiteral("W\u00e9n \u732a"), QStringLiteral("Vic;#=\\")},
     {1999999999, 77777, 6666, 555, 44}},
};

inline void PutTable(ModSkerrow &mod, const Table &table)
{
    for (int row = 1; row <= 5; ++row) {
        mod.strHighName[row] = table.names[row - 1];
        mod.lngHighScore[row] = table.scores[row - 1];
    }
}

// -1 when the rows in memory are neither table.
inline int WhichTable(const ModSkerrow &mod)
{
    for (int t = 0; t < 2; ++t) {
        bool same = true;
        for (int row = 1; row <= 5; ++row)
            same = same && mod.strHighName[row] == kTables[t].names[row - 1]
                   && mod.lngHighScore[row] == kTables[t].scores[row - 1];
        if (same)
            return t;
    }
    return -1;
}

} // namespace skerrow::faults
