//! What the Rust side and the core agree on besides the token records: the wire codes, the
//! derives' indexes and the buffer the core answers in. The proc-macro and the expansion viewer
//! both include this file.

pub(crate) mod wire {
    include!(concat!(env!("OUT_DIR"), "/wire.rs"));
}

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum Derive {
    Choice = wire::DERIVE_CHOICE,
    Enumerated = wire::DERIVE_ENUMERATED,
    Sequence = wire::DERIVE_SEQUENCE,
    ValueOrd = wire::DERIVE_VALUE_ORD,
    Set = wire::DERIVE_SET,
}

#[repr(C)]
pub(crate) struct CoreBuffer {
    data: *mut u8,
    len: usize,
}

extern "C" {
    fn quarn_derive_free(buffer: CoreBuffer);
}

/// The core's answer, freed however its reading ends.
pub(crate) struct Answer(CoreBuffer);

impl Answer {
    /// Takes over a buffer that the core handed out.
    pub(crate) fn new(buffer: CoreBuffer) -> Self {
        Self(buffer)
    }

    pub(crate) fn bytes(&self) -> &[u8] {
        if self.0.data.is_null() {
            &[]
        } else {
            // SAFETY: the core hands out `len` initialised bytes at `data`, alive until freed in Drop.
            unsafe { std::slice::from_raw_parts(self.0.data, self.0.len) }
        }
    }
}

impl Drop for Answer {
    fn drop(&mut self) {
        // SAFETY: the buffer came from the core and is freed exactly once.
        unsafe {
            quarn_derive_free(CoreBuffer {
                data: self.0.data,
                len: self.0.len,
            })
        }
    }
}
