//! The heap that one pass holds at its peak, counted by the program's allocator: the system's,
//! with a running total beside it while a count is on, so that the timed passes pay only the test
//! of that switch.

use std::alloc::{GlobalAlloc, Layout, System};
use std::sync::atomic::{AtomicBool, AtomicUsize, Ordering::Relaxed};

pub struct CountingAllocator;

static COUNTING: AtomicBool = AtomicBool::new(false);
static LIVE: AtomicUsize = AtomicUsize::new(0);
static PEAK: AtomicUsize = AtomicUsize::new(0);

fn grow(bytes: usize) {
    let live = LIVE.fetch_add(bytes, Relaxed) + bytes;
    PEAK.fetch_max(live, Relaxed);
}

// Memory freed during the count that was allocated before it is not subtracted from what the
// pass itself holds.
fn shrink(bytes: usize) {
    let _ = LIVE.fetch_update(Relaxed, Relaxed, |live| Some(live.saturating_sub(bytes)));
}

unsafe impl GlobalAlloc for CountingAllocator {
    unsafe fn alloc(&self, layout: Layout) -> *mut u8 {
        let pointer = System.alloc(layout);
        if COUNTING.load(Relaxed) && !pointer.is_null() {
            grow(layout.size());
        }
        pointer
    }

    unsafe fn dealloc(&self, pointer: *mut u8, layout: Layout) {
        System.dealloc(pointer, layout);
        if COUNTING.load(Relaxed) {
            shrink(layout.size());
        }
    }

    unsafe fn realloc(&self, pointer: *mut u8, layout: Layout, size: usize) -> *mut u8 {
        let moved = System.realloc(pointer, layout, size);
        // A block that moves is held twice while it is copied.
        if COUNTING.load(Relaxed) && !moved.is_null() {
            grow(size);
            shrink(layout.size());
        }
        moved
    }
}

/// The most bytes that `pass` had allocated at once, beyond what was live before it.
pub fn peak_of<T>(pass: impl FnOnce() -> T) -> (T, usize) {
    LIVE.store(0, Relaxed);
    PEAK.store(0, Relaxed);
    COUNTING.store(true, Relaxed);
    let result = std::hint::black_box(pass());
    COUNTING.store(false, Relaxed);
    (result, PEAK.load(Relaxed))
}
