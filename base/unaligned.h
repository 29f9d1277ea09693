// Places inside packed records, read and written by value. A T& or T* to a member of a packed
// record may be misaligned, which is undefined behaviour; these carry the address as bytes and
// move the value with memcpy.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

// One T at an address of any alignment; reads and assignments go through memcpy.
template <class T>
class TUnalignedRef {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  explicit TUnalignedRef(void* p) : P(static_cast<unsigned char*>(p)) {}
  T Get() const {
    T v;
    std::memcpy(&v, P, sizeof v);
    return v;
  }
  operator T() const { return Get(); }
  const TUnalignedRef& operator=(T v) const {
    std::memcpy(P, &v, sizeof v);
    return *this;
  }
  const TUnalignedRef& operator=(const TUnalignedRef& o) const { return *this = o.Get(); }
  const TUnalignedRef& operator+=(T v) const { return *this = Get() + v; }
  const TUnalignedRef& operator-=(T v) const { return *this = Get() - v; }
  const TUnalignedRef& operator*=(T v) const { return *this = Get() * v; }

private:
  unsigned char* P;
};

// Consecutive T's from an address of any alignment, indexed like an array.
template <class T>
class TUnalignedPtr {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  TUnalignedPtr() = default;
  explicit TUnalignedPtr(void* p) : P(static_cast<unsigned char*>(p)) {}
  TUnalignedRef<T> operator[](std::ptrdiff_t i) const { return TUnalignedRef<T>(P + i * static_cast<std::ptrdiff_t>(sizeof(T))); }
  TUnalignedRef<T> operator*() const { return (*this)[0]; }
  TUnalignedPtr operator+(std::ptrdiff_t i) const { return TUnalignedPtr(P + i * static_cast<std::ptrdiff_t>(sizeof(T))); }
  void* Address() const { return P; }

private:
  unsigned char* P = nullptr;
};

template <class M>
using TUnalignedElement = std::remove_cv_t<std::remove_all_extents_t<std::remove_reference_t<M>>>;

// The member Member of the packed record Rec (an array member from its first element on), as a
// by-value place: KV_UNALIGNED(M, ModrReserve)[p - 1] = 0.
#define KV_UNALIGNED(Rec, Member) \
  TUnalignedPtr<TUnalignedElement<decltype((Rec).Member)>>(static_cast<void*>(&(Rec).Member))

// A member of a packed record read by copy, through a pointer to the member.
template <class R, class S, class T>
T MemberByCopy(const R& s, T S::*m) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_base_of_v<S, R>);
  T v;
  std::memcpy(&v, &(s.*m), sizeof v);
  return v;
}

// A member of a packed record as a by-value place, through a pointer to the member:
// MemberPlace(rec, felt) = 0.
template <class R, class S, class T>
TUnalignedRef<T> MemberPlace(R& s, T S::*m) {
  static_assert(std::is_base_of_v<S, R>);
  return TUnalignedRef<T>(static_cast<void*>(&(s.*m)));
}
