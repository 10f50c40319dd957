/*
 * Builds the load and save messages shown to the user by joining a fixed text and the file name
 * with CR LF breaks.
 */
#include "tovo/network/file_messages.h"

namespace tovo::network {
namespace {

// The result is the text, CR LF, the name, CR LF and "Load Procedure terminated! " with its
// trailing blank; for example InvalidHeaderMessage("a.kp") gives "Invalid Header of the
// File\r\na.kp\r\nLoad Procedure terminated! ".
std::string LoadWarning(std::string_view what, std::string_view fileName) {
    std::string text(what);
    text.append("\r\n").append(fileName).append("\r\nLoad Procedure terminated! ");
    return text;
}

} // namespace

std::string InvalidHeaderMessage(std::string_view fileName) {
    return LoadWarning("Invalid Header of the File", fileName);
}
std::string InvalidPointRecordMessage(std::string_view fileName) {
    return LoadWarning("Invalid format of the Point Record", fileName);
}
std::string InvalidEdgeRecordMessage(std::string_view fileName) {
    return LoadWarning("Invalid format of the Edge Record", fileName);
}
std::string InvalidFileMessage(std::string_view fileName) {
    return LoadWarning("Invalid format of the File", fileName);
}
std::string CannotLoadMessage(std::string_view fileName) {
    // The blanks around the text are kept as written, so this message starts with a blank.
    return LoadWarning(" Cannot Load file ", fileName);
}
std::string MissingFileMessage(std::string_view fileName) {
    return LoadWarning("The file does not exist", fileName);
}
std::string CannotSaveMessage(std::string_view fileName) {
    std::string text(" Cannot Save file \r\n");
    text.append(fileName).append("\r\nSave Procedure terminated! ");
    return text;
}
// This message and the next end at the file name, with no closing line after it.
std::string CannotCreateMessage(std::string_view fileName) {
    return std::string(" Cannot create the File.\r\n").append(fileName);
}
std::string CannotWriteMessage(std::string_view fileName) {
    return std::string(" Cannot write to file \r\n").append(fileName);
}

} // namespace tovo::network
