// SPDX-License-Identifier: MIT
// Makes an installed HTML page of one of docs/*.md from the body cmark wrote for it:
//   bearing_doc_html BODY OUT TITLE LANG LINK...
// Each LINK is `target=installed`: a link target as the documents write it (relative to
// docs/, without its #part), and its name in the installed documentation folder, or nothing
// after the `=` when it isn't installed (the link then becomes its text alone). Headings get
// the ids that the documents' own #links use (GitHub's way: lower case, punctuation dropped,
// spaces as hyphens), links to the documents installed as HTML point at those pages, and a
// link's #part is written as its letters (cmark writes Cyrillic by its bytes' codes). A link
// to anything not named is an error: a new picture or document must be installed, or said
// not to be.
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/characters.h"
#include "state/encoding.h"

namespace {

std::optional<std::string> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string withoutTags(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, std::char_traits<char>::length(entity), character);
    }
    return text;
}

// The id GitHub gives a heading: its text in lower case (Latin and Cyrillic letters are all
// the documents have), without punctuation and symbols, each space a hyphen.
std::string headingId(const std::string& heading) {
    const std::string text = withoutTags(heading);
    std::string id;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = bearing::nextCodePoint(text, i);
        if (c >= U'A' && c <= U'Z') c += 0x20;
        if (c >= 0x410 && c <= 0x42F) c += 0x20;  // А…Я
        if (c == 0x401) c = 0x451;                // Ё
        if (c == U' ') {
            id += '-';
            continue;
        }
        const bool asciiWord =
            (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_';
        const bool punctuation = c < 0x80 ? !asciiWord
                                          : (c >= 0xA0 && c <= 0xBF) || c == 0xD7 ||
                                                (c >= 0x2000 && c <= 0x206F) || c == 0xFFFD;
        if (!punctuation) bearing::appendUtf8(c, id);
    }
    return id;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string percentDecoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string withHeadingIds(const std::string& body) {
    static const std::regex heading("<h([1-6])>([\\s\\S]*?)</h\\1>");
    std::set<std::string> taken;
    std::string out;
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), heading);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string base = headingId(m[2].str());
        std::string id = base;
        for (int n = 1; taken.count(id); ++n)
            id = base + "-" + std::to_string(n);
        taken.insert(id);
        out += body.substr(done, static_cast<std::size_t>(m.position(0)) - done);
        out += "<h" + m[1].str() + " id=\"" + id + "\">" + m[2].str() + "</h" + m[1].str() + ">";
        done = static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    return out + body.substr(done);
}

struct Links {
    std::map<std::string, std::string> installed;  // target -> installed name, "" none
    std::vector<std::string> unknown;
};

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A link's new target; empty when it is to be its text alone.
std::string rewritten(const std::string& target, Links& links) {
    const std::size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    const std::string part = hash == std::string::npos ? "" : percentDecoded(target.substr(hash));
    if (file.empty()) return part;
    if (std::regex_search(file, std::regex("^[a-zA-Z][a-zA-Z0-9+.-]*:"))) return target;
    const auto found = links.installed.find(percentDecoded(file));
    if (found == links.installed.end()) {
        links.unknown.push_back(target);
        return target;
    }
    if (found->second.empty()) return {};
    // A page's part only where the page is HTML, which has the ids.
    return found->second + (endsWith(found->second, ".html") ? part : "");
}

std::string withLinksRewritten(const std::string& body, Links& links) {
    static const std::regex link(
        "<a href=\"([^\"]*)\"([^>]*)>([\\s\\S]*?)</a>|"
        "<img src=\"([^\"]*)\"");
    std::string out;
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), link);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out += body.substr(done, static_cast<std::size_t>(m.position(0)) - done);
        done = static_cast<std::size_t>(m.position(0) + m.length(0));
        if (m[4].matched) {
            const std::string to = rewritten(m[4].str(), links);
            if (to.empty()) links.unknown.push_back(m[4].str() + " (a picture must be installed)");
            out += "<img src=\"" + to + "\"";
            continue;
        }
        const std::string to = rewritten(m[1].str(), links);
        out += to.empty() ? m[3].str()
                          : "<a href=\"" + to + "\"" + m[2].str() + ">" + m[3].str() + "</a>";
    }
    return out + body.substr(done);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s BODY OUT TITLE LANG [TARGET=INSTALLED]...\n", argv[0]);
        return 2;
    }
    const std::optional<std::string> body = readFile(argv[1]);
    if (!body) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    Links links;
    for (int i = 5; i < argc; ++i) {
        const std::string entry = argv[i];
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "%s: not TARGET=INSTALLED\n", argv[i]);
            return 2;
        }
        links.installed[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    const std::string page = withLinksRewritten(withHeadingIds(*body), links);
    if (!links.unknown.empty()) {
        for (const std::string& target : links.unknown)
            std::fprintf(stderr,
                         "%s: a link to %s, which is neither installed nor said not to be\n",
                         argv[1], target.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "<!DOCTYPE html>\n<html lang=\"" << argv[4] << "\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>" << argv[3] << "</title>\n</head>\n<body>\n"
        << page << "</body>\n</html>\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
