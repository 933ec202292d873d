enum E { A(X) }
// ---- expands to ----
#[automatically_derived]
impl<> ::quarn::ValueOrd for E<> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        match (self, other) {
            (Self::A(this), Self::A(other)) => this.value_cmp(other),
            _ => {
                let variant_index = |value: &Self| -> usize {
                    match *value { Self::A { .. } => 0usize, }
                };
                ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))
            }
        }
    }
}
