use core::fmt;

/// How a context-specific tag is applied to a value (X.680 31.2).
#[derive(Clone, Copy, Debug, Default, PartialEq, Eq, Hash)]
pub enum TagMode {
    /// The tag wraps the value's own complete encoding, in the constructed form.
    #[default]
    Explicit,
    /// The tag replaces the value's own tag; the form (constructed or primitive) stays the value's.
    Implicit,
}

impl fmt::Display for TagMode {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(match self {
            Self::Explicit => "EXPLICIT",
            Self::Implicit => "IMPLICIT",
        })
    }
}
