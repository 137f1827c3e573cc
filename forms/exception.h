#pragma once
// The form library's exception family: what a handler throws to have the
// application show a message and carry on.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
