#pragma once
// Where each chart's row lies among the list's rows, found by its id in constant
// time: an open-addressing table of row indexes (four bytes a chart), the ids
// read from the rows themselves.

#include "collection/ChartRows.h"

#include <cstdint>
#include <vector>

class TIdSlots {
public:
    // The ids are those of rows' rows; each index added must stay there.
    explicit TIdSlots(const TChartRowBlock& rows) : FRows(rows) {}

    void Clear();
    // The row index of id, -1 when it has none.
    int32_t Find(int64_t id) const;
    // Adds index for the id its row holds, or moves that id to index.
    void Put(int32_t index);
    // Adds index for the id its row holds unless that id has one; true when added.
    bool PutNew(int32_t index);
    // Room for count ids, so that the table is not grown on the way.
    void Reserve(size_t count);
    void Remove(int64_t id);

private:
    size_t Home(int64_t id) const;
    // The table's place for id: where it is, or the empty place it would take.
    size_t PlaceOf(int64_t id) const;
    void Grow(size_t size);

    int64_t IdOf(int32_t index) const { return FRows.Rows[static_cast<size_t>(index)].Id; }

    const TChartRowBlock& FRows;
    std::vector<int32_t> FTable;
    size_t FCount = 0;
};
