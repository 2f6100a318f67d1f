#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

/// The root of everything that the engine and the game throw.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    /// The error that led to this one, if any.
    std::exception_ptr Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {})
        : Error(message), _parameter(std::move(parameter)) {}

    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

struct NullArgumentError : ArgumentError {
    explicit NullArgumentError(const std::string& parameter)
        : ArgumentError("'" + parameter + "' must be given.", parameter) {}
};

struct ArgumentRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

/// A stream or other resource was used after it was closed.
struct DisposedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};

/// An empty `Shared`, or a null or destroyed `Ref`, was used.
struct MissingObjectError : Error {
    using Error::Error;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct NotSupportedError : Error {
    using Error::Error;
};

struct FormatError : Error {
    using Error::Error;
};

struct OverflowError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

struct FileNotFoundError : IoError {
    using IoError::IoError;
};

struct DirectoryNotFoundError : IoError {
    using IoError::IoError;
};

struct EndOfStreamError : IoError {
    using IoError::IoError;
};

}  // namespace engine
