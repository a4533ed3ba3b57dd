// SPDX-License-Identifier: MIT
#include "state/read_tap.h"

#include <utility>

namespace bearing {
namespace {

thread_local ReadTap* tCurrent = nullptr;

}  // namespace

ReadTap::ReadTap() : previous_(tCurrent) { tCurrent = this; }

ReadTap::~ReadTap() { tCurrent = previous_; }

ReadTap* ReadTap::current() { return tCurrent; }

TappedFile& ReadTap::add(const std::string& name, ReadLimits limits) {
    TappedFile& file = files_.emplace_back();
    file.name = name;
    file.limits = limits;
    return file;
}

TappedFile readThrough(const std::string& name, ReadLimits limits) {
    ReadTap tap;
    { const TextFile file(name, limits); }
    return std::move(tap.files_.back());
}

}  // namespace bearing
