#[asn1(tag_mode = "IMPLICIT")] pub enum E<'b, T> {
  #[asn1(type = "UTF8String")] A(X),
  #[asn1(context_specific = "3", constructed = "true")] B(Y) }
// ---- expands to ----
#[automatically_derived]
impl<'b, T> ::quarn::ValueOrd for E<'b, T> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        match (self, other) {
            (Self::A(this), Self::A(other)) => this.value_cmp(other),
            (Self::B(this), Self::B(other)) => this.value_cmp(other),
            _ => {
                let variant_index = |value: &Self| -> usize {
                    match *value { Self::A { .. } => 0usize, Self::B { .. } => 1usize, }
                };
                ::core::result::Result::Ok(::core::cmp::Ord::cmp(&variant_index(self), &variant_index(other)))
            }
        }
    }
}
