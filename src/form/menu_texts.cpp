// SPDX-License-Identifier: MIT
#include "form/menu_texts.h"

namespace bearing {

std::string aboutText(const std::string& version, const std::string& catalogueFolder,
                      const std::string& qtVersion) {
    std::string line = version;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line + "\n\nРасчет долговечности подшипников качения по ISO 281:2007.\n" +
           "Лицензия MIT.\n\nПапка каталога: " + catalogueFolder + "\nQt " + qtVersion + "\n";
}

std::string guideMissingMessage(const std::string& path) {
    return "Руководство не установлено (нет файла " + path +
           ").\nСправка о программе — в странице руководства: man bearing-life.";
}

}  // namespace bearing
