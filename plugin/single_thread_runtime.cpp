// The threading routines that the C++ runtime's exception support calls, for a module that runs one
// call at a time and creates no threads. With these the compiler's thread library stays out of the
// module: it needs Windows Vista, and every load of it leaves two handles and a TLS slot behind.

#include <pthread.h>

#include <cerrno>
#include <utility>

// Frees the runtime's emergency memory for exceptions, which it otherwise keeps for good.
namespace __gnu_cxx {  // NOLINT(bugprone-reserved-identifier)
void __freeres();      // NOLINT(bugprone-reserved-identifier)
}

namespace {

// The runtime keeps all its per-thread data under one key.
struct ThreadData {
    ~ThreadData() {
        if (value) release(value);
        __gnu_cxx::__freeres();
    }

    void* value = nullptr;
    void (*release)(void*) = nullptr;
};
constinit ThreadData threadData;

}  // namespace

extern "C" {

int pthread_once(pthread_once_t* done, void (*action)()) {
    if (std::exchange(*done, 1) == 0) action();
    return 0;
}

int pthread_key_create(pthread_key_t* key, void (*release)(void*)) {
    if (threadData.release) return EAGAIN;
    threadData.release = release;
    *key = 0;
    return 0;
}

void* pthread_getspecific(pthread_key_t) {
    return threadData.value;
}

int pthread_setspecific(pthread_key_t, const void* value) {
    threadData.value = const_cast<void*>(value);
    return 0;
}

// There is nobody to wait for, and nobody waiting.
// clang-format off
int pthread_mutex_init(pthread_mutex_t*, const pthread_mutexattr_t*) { return 0; }
int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }
int pthread_mutex_lock(pthread_mutex_t*) { return 0; }
int pthread_mutex_unlock(pthread_mutex_t*) { return 0; }
int pthread_cond_broadcast(pthread_cond_t*) { return 0; }
int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t*) { return EINVAL; }
// clang-format on
}
