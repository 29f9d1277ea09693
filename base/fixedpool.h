// Blocks of one class's size for the small objects a customer file holds by the thousand (the
// values of its amount fields), from a free list per thread instead of the general heap: building,
// copying and freeing a field list then costs a pointer per object. A freed block goes back to the
// list of the thread that frees it and serves the next file; the memory stays with the process.
// Under AddressSanitizer every block comes from the heap, so that a use after free is still seen.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KV_FIXEDPOOL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_FIXEDPOOL_HEAP 1
#endif
#endif

template <class T>
class TFixedPool {
public:
  // A block for one T; the class's operator new passes other sizes (a derived class) to the heap.
  static void* Alloc() {
#ifdef KV_FIXEDPOOL_HEAP
    return ::operator new(sizeof(T));
#else
    TFri*& top = Top();
    if (!top) Refill(top);
    TFri* b = top;
    top = b->Next;
    return b;
#endif
  }
  static void Free(void* p) noexcept {
#ifdef KV_FIXEDPOOL_HEAP
    ::operator delete(p);
#else
    if (!p) return;
    TFri*& top = Top();
    top = ::new (p) TFri{top};
#endif
  }

  // Count blocks back at once, as Free gives each.
  static void Free(void* const* blocks, std::size_t count) noexcept {
#ifdef KV_FIXEDPOOL_HEAP
    for (std::size_t i = 0; i < count; ++i) ::operator delete(blocks[i]);
#else
    TFri*& top = Top();
    TFri* t = top;
    for (std::size_t i = 0; i < count; ++i) t = ::new (blocks[i]) TFri{t};
    top = t;
#endif
  }

private:
  struct TFri {
    TFri* Next;
  };
  static_assert(sizeof(T) >= sizeof(TFri) && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  static constexpr std::size_t cPerSlab = 256;

  static TFri*& Top() {
    static thread_local TFri* top = nullptr;
    return top;
  }
  // A slab of blocks onto the empty list; a slab is never given back.
  static void Refill(TFri*& top) {
    auto* slab = static_cast<unsigned char*>(::operator new(sizeof(T) * cPerSlab));
    for (std::size_t i = cPerSlab; i-- > 0;) top = ::new (static_cast<void*>(slab + i * sizeof(T))) TFri{top};
  }
};

// The bodies of a class's operator new and delete that take its blocks from the pool; a derived
// class of another size gets the heap.
template <class T>
void* PoolNew(std::size_t size) {
  return size == sizeof(T) ? TFixedPool<T>::Alloc() : ::operator new(size);
}
template <class T>
void PoolDelete(void* p, std::size_t size) noexcept {
  if (size == sizeof(T)) TFixedPool<T>::Free(p);
  else ::operator delete(p);
}
