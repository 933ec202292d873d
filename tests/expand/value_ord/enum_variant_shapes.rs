enum M { U, S { f: u8 } = 4, T(u8, u16) }
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for M<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        match (self, other) {
            (Self::U(this), Self::U(other)) => this.value_cmp(other),
            (Self::S(this), Self::S(other)) => this.value_cmp(other),
            (Self::T(this), Self::T(other)) => this.value_cmp(other),
            _ => {
                let variant_index = |value: &Self| -> usize {
                    match *value {
                        Self::U { .. } => 0usize,
                        Self::S { .. } => 1usize,
                        Self::T { .. } => 2usize,
                    }
                };
                ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))
            }
        }
    }
}
