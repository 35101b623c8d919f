#pragma once

// Hears the answer of a purchase confirmation: paid, or declined.
class IOnPurchased {
public:
    virtual ~IOnPurchased() = default;
    virtual void OnPurchased() = 0;
    virtual void OnCancelled() = 0;
};
