//! Where in a value an error arose: the fields and elements from the outermost value down.

use core::fmt;

/// One step from a value down into a part of it, on the way to where an error arose.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum PathSegment {
    /// A field of a SEQUENCE, or an alternative of a CHOICE, of the Rust type `type_name`.
    Field {
        /// The Rust type that has the field or alternative.
        type_name: &'static str,
        /// The field's or alternative's name.
        name: &'static str,
    },
    /// The element at `index` (counted from 0) of a SEQUENCE OF or SET OF.
    Element(usize),
}

/// A path written as a Rust place expression: the outermost type, then each field after a dot and
/// each element index in brackets, as in `Certificate.tbs_certificate.extensions[3].critical`.
pub(crate) struct PathDisplay<'a>(pub(crate) &'a [PathSegment]);

impl fmt::Display for PathDisplay<'_> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        if let Some(PathSegment::Field { type_name, .. }) = self.0.first() {
            f.write_str(type_name)?;
        }
        for segment in self.0 {
            match segment {
                PathSegment::Field { name, .. } => write!(f, ".{name}")?,
                PathSegment::Element(index) => write!(f, "[{index}]")?,
            }
        }
        Ok(())
    }
}
