use alloc::string::String;
use alloc::vec::Vec;
use core::cmp::Ordering;

use crate::{Encode, Result};

/// The order of values of one type, as the type itself sees them.
///
/// For this crate's types it is the natural order: numbers by value, strings and octet strings
/// byte by byte, times chronologically, object identifiers arc by arc.
pub trait ValueOrd {
    /// Compares `self` with `other`.
    fn value_cmp(&self, other: &Self) -> Result<Ordering>;
}

/// The DER order of values: their complete encodings compared as octet strings, the order that
/// X.690 (11.6) prescribes for the elements of a `SET OF`. The header comes first in an encoding,
/// so values are ordered by tag, then by length, and only values of equal length by content.
pub trait QuarnOrd {
    /// Compares the encodings of `self` and `other`.
    fn quarn_cmp(&self, other: &Self) -> Result<Ordering>;
}

impl<T: Encode + ?Sized> QuarnOrd for T {
    fn quarn_cmp(&self, other: &Self) -> Result<Ordering> {
        Ok(self.to_der()?.cmp(&other.to_der()?))
    }
}

impl<T: ValueOrd + ?Sized> ValueOrd for &T {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        (**self).value_cmp(*other)
    }
}

/// An absent value comes before every present one, as an empty encoding comes before every other.
impl<T: ValueOrd> ValueOrd for Option<T> {
    fn value_cmp(&self, other: &Self) -> Result<Ordering> {
        match (self, other) {
            (Some(this), Some(other)) => this.value_cmp(other),
            _ => Ok(self.is_some().cmp(&other.is_some())),
        }
    }
}

/// Implements [`ValueOrd`] through the type's [`Ord`].
macro_rules! value_ord_by_ord {
    ($($ty:ty),* $(,)?) => {
        $(
            impl $crate::ValueOrd for $ty {
                fn value_cmp(&self, other: &Self) -> $crate::Result<::core::cmp::Ordering> {
                    Ok(::core::cmp::Ord::cmp(self, other))
                }
            }
        )*
    };
}

pub(crate) use value_ord_by_ord;

value_ord_by_ord!(
    bool,
    u8,
    u16,
    u32,
    u64,
    i8,
    i16,
    i32,
    i64,
    str,
    String,
    [u8],
    Vec<u8>
);

#[cfg(feature = "std")]
value_ord_by_ord!(std::time::SystemTime);
