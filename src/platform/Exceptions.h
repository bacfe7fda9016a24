// The platform's exceptions. Their messages are meant for the user, in code page 1250.
#pragma once

#include <stdexcept>

#include "platform/Texts.h"

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    AnsiString Message() const { return what(); }
};

// A text that is no number or no time.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A text that variant arithmetic cannot take as a number.
class EVariantError : public Exception {
public:
    using Exception::Exception;
};

// A picture that cannot be read or decoded.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A picture with more pixels than TGraphic::kMaxPixels.
class EGraphicTooLarge : public EInvalidGraphic {
public:
    using EInvalidGraphic::EInvalidGraphic;
};

// A component name that is malformed or taken, or a form shown modally twice.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// Inside a catch block: what was caught. Anything that is no Exception gets an empty message.
inline Exception CaughtException() {
    try {
        throw;
    } catch (const Exception& error) {
        return error;
    } catch (...) {
        return Exception("");
    }
}
