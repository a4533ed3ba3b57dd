// SPDX-License-Identifier: MIT
#include "catalogue/type_list_check.h"

#include "state/read_tap.h"

namespace bearing {

TypeListCheck checkTypeList(const std::string& path, ReadLimits limits) {
    TypeListCheck c;
    ReadTap tap;
    {
        TextFile file(path, limits);
        while (!file.eof() && c.names < static_cast<std::size_t>(kMaxListItems)) {
            if (!file.readItem()) break;
            ++c.names;
        }
    }
    const TappedFile& read = tap.files().back();
    checkReadLimits(read, c.problems);
    const DecodedText decoded = decodeText(read.bytes);
    c.encoding = decoded.encoding;
    checkEncoding(read.bytes, decoded.encoding, decoded.brokenUtf16, c.problems);
    LineCutter cutter(decoded.text);
    while (cutter.next()) {
    }
    c.ends = cutter.ends();
    const auto types = bearingTypes();
    if (c.names < types.size()) {
        std::string lost;
        for (std::size_t t = c.names; t < types.size(); ++t)
            lost += std::string(lost.empty() ? "" : ", ") + std::string(types[t].name);
        c.problems.push_back({0, Severity::Warning,
                              "названий типов " + std::to_string(c.names) + " вместо " +
                                  std::to_string(types.size()) + ": нельзя выбрать " + lost});
    }
    return c;
}

}  // namespace bearing
