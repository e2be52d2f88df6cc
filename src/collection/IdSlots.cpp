/*
 * Keeps row indexes in a hash table with linear probing, each search going through PlaceOf. Ids
 * are not stored but read back from the rows, so a row must hold its id before its index is put,
 * and still hold it when entries are searched, moved or removed. PlaceOf needs a table that is not
 * empty, which PutNew ensures by calling Reserve first.
 */
#include "collection/IdSlots.h"

namespace {

constexpr int32_t Empty = -1;

} // namespace

void TIdSlots::Clear() {
    FTable.clear();
    FCount = 0;
}

size_t TIdSlots::Home(int64_t id) const {
    // Fibonacci hashing: consecutive ids, the usual case, spread over the table.
    const uint64_t mixed = static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ULL;
    // The mask stands in for a remainder because the size is a power of two: 1024, then doubled.
    return static_cast<size_t>(mixed >> 16) & (FTable.size() - 1);
}

size_t TIdSlots::PlaceOf(int64_t id) const {
    size_t place = Home(id);
    // Ends because Reserve keeps at least half the places empty.
    while (FTable[place] != Empty && IdOf(FTable[place]) != id) {
        place = (place + 1) & (FTable.size() - 1);
    }
    return place;
}

int32_t TIdSlots::Find(int64_t id) const {
    return FTable.empty() ? Empty : FTable[PlaceOf(id)];
}

void TIdSlots::Put(int32_t index) {
    if (!PutNew(index)) {
        // The id is already there, so its entry is overwritten and FCount stays.
        FTable[PlaceOf(IdOf(index))] = index;
    }
}

bool TIdSlots::PutNew(int32_t index) {
    Reserve(FCount + 1);
    const size_t place = PlaceOf(IdOf(index));
    if (FTable[place] != Empty) {
        return false;
    }
    ++FCount;
    FTable[place] = index;
    return true;
}

void TIdSlots::Reserve(size_t count) {
    // At most half full, so that a search meets an empty place soon.
    size_t size = FTable.empty() ? 1024 : FTable.size();
    // For example, 512 ids fit in 1024 places, while 513 need 2048.
    while (2 * count > size) {
        size *= 2;
    }
    if (size != FTable.size()) {
        Grow(size);
    }
}

void TIdSlots::Remove(int64_t id) {
    if (FTable.empty()) {
        return;
    }
    size_t hole = PlaceOf(id);
    if (FTable[hole] == Empty) {
        return;
    }
    FTable[hole] = Empty;
    --FCount;
    // Moves back the entries after the hole that would no longer be found past it.
    const size_t mask = FTable.size() - 1;
    for (size_t next = (hole + 1) & mask; FTable[next] != Empty; next = (next + 1) & mask) {
        const size_t home = Home(IdOf(FTable[next]));
        // The second case is a search that wraps round the end: with the hole at 1022 and next at
        // 1, an entry whose home is 1023 stays, one whose home is 1020 moves.
        const bool reachable =
            hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!reachable) {
            FTable[hole] = FTable[next];
            FTable[next] = Empty;
            hole = next;
        }
    }
}

void TIdSlots::Grow(size_t size) {
    std::vector<int32_t> old;
    old.swap(FTable);
    FTable.assign(size, Empty);
    for (const int32_t index : old) {
        if (index != Empty) {
            FTable[PlaceOf(IdOf(index))] = index;
        }
    }
}
