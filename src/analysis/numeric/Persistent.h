#pragma once

#include <stdexcept>
#include <string>

// Raised when an object is asked to copy itself from an object of another class.
class EAssignError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The root of the numeric containers: an object that can copy itself from another object through
// Assign. A class accepts only sources of its own class; everything else reaches this base, which refuses,
// so two containers never silently reinterpret each other's elements.
class TPersistent {
  public:
    virtual ~TPersistent() = default;

    virtual void Assign(const TPersistent& source);
    virtual const char* ClassName() const = 0;

  protected:
    TPersistent() = default;
    TPersistent(const TPersistent&) = default;
    TPersistent& operator=(const TPersistent&) = default;
};
