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

std::string titleWithFile(const std::string& title, const std::string& fileName, bool changed) {
    if (fileName.empty()) return title;
    return title + " — " + fileName + (changed ? "*" : "");
}

std::string unsavedQuestion(const std::string& fileName) {
    if (fileName.empty()) return "Расчет не сохранен. Сохранить его перед выходом?";
    return "Расчет в файле «" + fileName + "» изменен. Сохранить изменения перед выходом?";
}

std::string recordQuestion(const std::string& differences, bool gone) {
    const std::string head = gone ? "В каталоге больше нет подшипника, сохраненного в расчете."
                                  : "Запись подшипника в каталоге отличается от сохраненной в "
                                    "расчете:";
    return head + "\n" + differences + "\n\nКакую запись взять для расчета?";
}

std::string calculationNotSavedMessage(const std::string& path, const std::string& reason) {
    return "Не удалось сохранить расчет в файл «" + path + "»: " + reason + ".";
}

std::string guideMissingMessage(const std::string& path) {
    return "Руководство не установлено (нет файла " + path +
           ").\nСправка о программе — в странице руководства: man bearing-life.";
}

}  // namespace bearing
