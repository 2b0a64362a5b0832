/*
 * Exercises both forms of weakCallback, one for a QObject pointer and one for a shared_ptr, by
 * calling through a std::function before and after the owner is destroyed.
 */
#include "VentaroPlatform/WeakCallback.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <QObject>

namespace ventaro {
namespace {

struct Counter : QObject {
    int total = 0;
    void add(int amount) { total += amount; }
};

struct PlainCounter {
    int total = 0;
};

TEST(WeakCallback, CallsAQObjectOwnerWhileItLivesThenNothing) {
    auto owner = std::make_unique<Counter>();
    const std::function<void(int)> callback = weakCallback(owner.get(), &Counter::add);
    callback(2);
    callback(3);
    EXPECT_EQ(owner->total, 5);
    // Destroying the QObject clears the QPointer inside the callback, so the call below never
    // reaches add.
    owner.reset();
    callback(4);  // no owner: nothing happens
}

TEST(WeakCallback, NeitherKeepsASharedOwnerAliveNorCallsItWhenGone) {
    auto owner = std::make_shared<PlainCounter>();
    const std::function<void(int)> callback =
        weakCallback(owner, [](PlainCounter& counter, int amount) { counter.total += amount; });
    callback(7);
    EXPECT_EQ(owner->total, 7);
    // The callback locks its weak pointer only during a call, so afterwards the test holds the one
    // strong reference.
    EXPECT_EQ(owner.use_count(), 1);
    std::weak_ptr<PlainCounter> watch = owner;
    owner.reset();
    EXPECT_TRUE(watch.expired());
    callback(1);
}

}  // namespace
}  // namespace ventaro
