#pragma once

#include <vector>

#include "platform/physics/internal/contact_event.h"

// Delivers recorded contacts to the components of both sides' nodes.
class ContactDispatcher {
public:
    static void Dispatch(const std::vector<ContactEvent>& events);
};
