#pragma once
// The year types as the tests name them, and how failure messages show them.

#include "periods/Chronocrators.h"

#include <ostream>

constexpr TYearType KModern = TYearType::Modern;
constexpr TYearType KEgyptian = TYearType::Egyptian;
constexpr TYearType KValens = TYearType::Valens;

inline std::ostream& operator<<(std::ostream& out, TYearType yearType) {
    switch (yearType) {
    case TYearType::Modern:
        return out << "Modern";
    case TYearType::Egyptian:
        return out << "Egyptian";
    case TYearType::Valens:
        return out << "Valens";
    }
    return out << "year type " << static_cast<int>(yearType);
}

// Index into the tests' tables by year type.
constexpr int Column(TYearType yearType) {
    return static_cast<int>(yearType);
}
