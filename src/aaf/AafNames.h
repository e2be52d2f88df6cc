#pragma once
// A chart's one name field and AAF's two (surname, first name).
//  - A name with a comma is "Surname, First"; a name without one is read as it is
//    spoken, "First Middle Surname": its last word is the surname; one word is the
//    surname alone.
//  - An unknown part ("*" in AAF) is empty; a chart's name never starts with a
//    comma for a missing surname.

#include <string>

struct TAafName {
    std::string Surname;
    std::string First;
};

TAafName SplitChartName(const std::string& name);

// "Surname, First", or the part that is known alone.
std::string JoinChartName(const std::string& surname, const std::string& first);
