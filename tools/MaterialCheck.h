// Finds what would go wrong in a training on a material. The loader itself forgives nearly all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ThisProperties.h"
#include "platform/Texts.h"

struct MaterialFault {
    int Line;
    std::string Reason;  // UTF-8
};

using EntryTest = std::function<bool(const AnsiString& name)>;

std::vector<MaterialFault> CheckMaterial(const AnsiString& text, Material material,
                                         const EntryTest& archiveHas);
