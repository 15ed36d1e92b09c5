// New views of a type start from one section of the user's settings, which View > Save Settings writes.
#pragma once

#include "workspace/ListView.h"

/// The section is named as the type is.
constexpr const char* DefaultsSectionOf(ViewType type)
{
    switch (type) {
    case ViewType::Zoom:
        return "Zoom";
    case ViewType::AddressList:
        return "Address List";
    case ViewType::GlobalList:
        return "Global List";
    case ViewType::PhoneLog:
        return "Phone Log";
    }
    return "";
}
