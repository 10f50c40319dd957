#pragma once

#include "platform/text/windows1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace plotane::document::test {

// Texts of the records are Windows-1252, the sources UTF-8.
inline std::string W(std::string_view utf8) {
    return platform::EncodeWindows1252(utf8).value();
}

// The lines, each ended with CR LF, in Windows-1252.
inline std::string Fichier(std::initializer_list<std::string_view> lignes) {
    std::string octets;
    for (const std::string_view ligne : lignes) octets += W(ligne) + "\r\n";
    return octets;
}

// A fixture of tests/data (the tests run from the document's directory).
inline std::string Donnees(const char* nom) {
    std::ifstream fichier(std::filesystem::path("tests/data") / nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

} // namespace plotane::document::test
