#pragma once

/// Base of a plain class with one instance, made on first use and never freed. A class that hides its constructor
/// befriends this one.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance) instance = new T();
    return *instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;

 private:
  static inline T* instance = nullptr;
};
