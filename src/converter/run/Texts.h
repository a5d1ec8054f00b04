// The converter's texts, which the database library keeps in the user's language.
#pragma once

#include <string>

#include "database/texts/TextCalls.h"
#include "platform/Strings.h"

namespace morvalen::converter {

enum class Phrase {
    Notice = 302,
    Title = 310,
    Comment = 311,
    CannotOpen = 314,
    CannotUnpack = 317,
    InsertFirstDisk = 323,
    InsertNextDisk = 324,
    LoadData = 326,
    FileMenu = 327,
    Exit = 332,
    AboutItem = 333,
    Cancel = 334,
    AboutCaption = 338,
    CannotRead = 801,
    CannotStore = 802,
    Usage = 803,
    OnlyFirstFile = 804,
};

[[nodiscard]] inline std::string phrase(Phrase id) {
    return std::string(viewOf(JGetStr(static_cast<int>(id))));
}

}  // namespace morvalen::converter
